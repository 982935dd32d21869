# The answer record store, the saves kept until the service takes them, the records screen and the saved-answer
# store.
list(APPEND APP_SOURCES
  records/RecordSave.h records/RecordSave.cpp
  records/GetAnswerRecord.h records/GetAnswerRecord.cpp
  records/PendingSaves.h records/PendingSaves.cpp
  records/RecordAnswerProvider.h records/RecordAnswerProvider.cpp
  records/RecordFormat.h records/RecordFormat.cpp
  records/FavAnswerProvider.h
)
list(APPEND APP_QML_FILES
  records/TestRecord.qml
  records/TestRecordCollectionView.qml
)
