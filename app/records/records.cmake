# The answer record store, the saves kept until the service takes them, and the saved-answer store.
list(APPEND APP_SOURCES
  records/RecordSave.h records/RecordSave.cpp
  records/GetAnswerRecord.h records/GetAnswerRecord.cpp
  records/PendingSaves.h records/PendingSaves.cpp
  records/RecordAnswerProvider.h records/RecordAnswerProvider.cpp
  records/FavAnswerProvider.h
)
