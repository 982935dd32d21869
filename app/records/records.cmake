# The answer record store and the saved-answer store.
list(APPEND APP_SOURCES
  records/GetAnswerRecord.h records/GetAnswerRecord.cpp
  records/RecordAnswerProvider.h records/RecordAnswerProvider.cpp
  records/FavAnswerProvider.h
)
