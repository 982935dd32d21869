# The answer sheet's pure rules and enumerations: no QML, so they live in KobalinCore and are tested without a
# window. The store and its views are in practice.cmake (App).
include_guard(GLOBAL)
target_sources(KobalinCore PRIVATE
  practice/TestStatus.h
  practice/ActionType.h
  practice/UserOnTimeReading.h
  practice/Scoring.h practice/Scoring.cpp
  practice/TestIdentifier.h practice/TestIdentifier.cpp
  practice/TestContentRules.h practice/TestContentRules.cpp
  practice/TestCache.h practice/TestCache.cpp
  practice/PlaybackText.h practice/PlaybackText.cpp
  practice/PartBreakdown.h practice/PartBreakdown.cpp
  practice/QuestionPages.h practice/QuestionPages.cpp
)

# App registers these enumerations for QML as foreign namespaces (practice/QmlEnums.h); the QML type registrar
# needs KobalinCore's meta-type description to know they are namespaces.
qt_extract_metatypes(KobalinCore)
