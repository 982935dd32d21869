# The quiz screens: the part quizzes, their runner, the finished quizzes and the quizzes cut from a test, with the
# quiz requests (GetQuiz), a part's quiz list (QuizCatalogue), a test taken as quizzes (QuizFromTest) and the
# actions they use; their rules are in quiz-core.cmake. The attempt store and its submission are in practice.
list(APPEND APP_SOURCES
  quiz/GetQuiz.h quiz/GetQuiz.cpp
  quiz/QuizCatalogue.h quiz/QuizCatalogue.cpp
  quiz/QuizFromTest.h quiz/QuizFromTest.cpp
  quiz/QuizActions.h quiz/QuizActions.cpp
)
set_source_files_properties(quiz/QuizDialogs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND APP_QML_FILES
  quiz/QuizDialogs.qml
  quiz/QuizGrid.qml
  quiz/QuizTitleBar.qml
  quiz/QuizRunner.qml
  quiz/QuizSelectPartScreen.qml
  quiz/QuizCollectionView.qml
  quiz/QuizTitleList.qml
  quiz/QuizTitleCollectionView.qml
  quiz/QuizSectionPage.qml
  quiz/FinishQuizScreen.qml
  quiz/FinishQuizTitleCollectionView.qml
  quiz/QuizFromTestScreen.qml
  quiz/GetTestDataFuture.qml
  quiz/QuizFromTestCollectionView.qml
  quiz/QuizFromTestSection.qml
)
