# The answer record store and the saved-answer store.
list(APPEND APP_SOURCES
  records/RecordAnswerProvider.h records/RecordAnswerProvider.cpp
  records/QuizFromTestSections.h records/QuizFromTestSections.cpp
  records/RecordsForQml.h records/RecordsForQml.cpp
  records/FavAnswerProvider.h
)
