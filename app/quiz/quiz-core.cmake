# The rules of finished quizzes, quiz lists, quiz runs and a test cut into quizzes: no QML, so they live in
# KobalinCore (tested and fuzzed without a window). The requests, lists, actions and screens are in quiz.cmake (App).
target_sources(KobalinCore PRIVATE
  quiz/QuizRules.h quiz/QuizRules.cpp
  quiz/QuizList.h quiz/QuizList.cpp
  quiz/QuizFromTestSections.h quiz/QuizFromTestSections.cpp
)
