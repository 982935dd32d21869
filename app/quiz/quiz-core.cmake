# The rules of finished quizzes and quiz runs: no QML, so they live in KobalinCore (tested and fuzzed without a
# window). The actions and screens are in quiz.cmake (App).
target_sources(KobalinCore PRIVATE
  quiz/QuizRules.h quiz/QuizRules.cpp
)
