# Attempt records, saved answers and the saves kept until the service takes them (their screens are in review/). The readers are in records-core.cmake (KobalinCore).
list(APPEND APP_SOURCES
  records/GetAnswerRecord.h records/GetAnswerRecord.cpp
  records/PendingSaves.h records/PendingSaves.cpp
  records/RecordAnswerProvider.h records/RecordAnswerProvider.cpp
  records/RecordFormat.h records/RecordFormat.cpp
  records/SavedAnswerRequest.h records/SavedAnswerRequest.cpp
  records/GetTestFavAnswer.h records/GetTestFavAnswer.cpp
  records/GetFavAnswerDetail.h records/GetFavAnswerDetail.cpp
  records/FavAnswerProvider.h records/FavAnswerProvider.cpp
)
list(APPEND APP_QML_FILES
  records/SetAsideSaves.qml
  records/SetAsideNotice.qml
)
