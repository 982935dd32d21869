// The simple web pages behind every link the application opens in the browser: product pages under /site,
// study articles under /knowledge, the saved-words page /saveword/<id>, the former content links under
// /legacy, and an index at /.
#pragma once

#include "ApiRequest.h"

namespace kobalin::service {

class Catalog;
class RecordStore;
class Vocabulary;

class WebPages {
public:
    WebPages(const Catalog& catalog, const Vocabulary& vocabulary, const RecordStore& store);
    Reply page(const ApiRequest& request) const;

private:
    const Catalog& m_catalog;
    const Vocabulary& m_vocabulary;
    const RecordStore& m_store;
};

} // namespace kobalin::service
