# The answer review: the review sheet and the review of one question, its texts (ReviewText), its star
# (AnswerStar), its audio (AnswerScriptPlayer and its view) and its vocabulary link. It stands above practice and
# records, which open it.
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
)
