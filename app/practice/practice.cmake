# The answer-sheet store, its QML enumerations and the shared question views (App). The pure rules are in
# practice-core.cmake (KobalinCore).
include(practice/practice-core.cmake)
list(APPEND APP_SOURCES
  practice/TestAndQuizProvider.h practice/TestAndQuizProvider.cpp
  practice/QmlEnums.h
)
list(APPEND APP_QML_FILES
  practice/ShowText.qml
  practice/ShowImage.qml
  practice/ShowAnswerText.qml
  practice/ShowNextQuestionText.qml
)
