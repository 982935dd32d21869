#pragma once

#include "high/HighStore.h" // expect: include
#include "low/LowView.h"
#include <QString>
