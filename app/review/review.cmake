# Looking back at answers: the records screen of a test, the saved answers, and the answer review (the review sheet
# and the review of one question, its texts (ReviewText), its star (AnswerStar), its audio (AnswerScriptPlayer and
# its view) and its vocabulary link). It stands above practice and records, whose pages and stores it uses; they
# open it only by address.
list(APPEND APP_SOURCES
  review/ReviewText.h review/ReviewText.cpp
  review/AnswerStar.h review/AnswerStar.cpp
  review/AnswerScriptPlayer.h review/AnswerScriptPlayer.cpp
)
list(APPEND APP_QML_FILES
  review/AnswerReviewSheet.qml
  review/AnswerReview.qml
  review/ListeningAnswer.qml
  review/ReadingAnswer.qml
  review/AnswerDetail.qml
  review/AnswerScriptPlayerView.qml
  review/VocabularyLink.qml
  review/TestRecord.qml
  review/TestRecordCollectionView.qml
  review/FavAnswerScreen.qml
  review/FavQuizSelectScreen.qml
  review/FavTestRcOrLc.qml
  review/FavPartCollectionView.qml
  review/FavAnswerList.qml
  review/FavAnswerListDetail.qml
  review/AnswerListDetail.qml
  review/SavedAnswerCard.qml
)
