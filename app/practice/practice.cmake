# The answer-sheet store, its QML enumerations and the shared question views (App). The pure rules are in
# practice-core.cmake (KobalinCore).
list(APPEND APP_SOURCES
  practice/Attempt.h practice/Attempt.cpp
  practice/TestAndQuizProvider.h practice/TestAndQuizProvider.cpp
  practice/QmlEnums.h
  practice/QmlValueTypes.h
  practice/StoreAccess.h
  practice/TestTitle.h practice/TestTitle.cpp
  practice/TestContentRequest.h practice/TestContentRequest.cpp
  practice/GetListeningTest.h practice/GetListeningTest.cpp
  practice/GetReadingTest.h practice/GetReadingTest.cpp
  practice/SharedPref.h practice/SharedPref.cpp
  practice/ResumeRecord.h practice/ResumeRecord.cpp
  practice/TestActions.h practice/TestActions.cpp
  practice/ReadingClock.h practice/ReadingClock.cpp
  practice/AttemptSubmission.h practice/AttemptSubmission.cpp
  practice/ListeningProgramme.h practice/ListeningProgramme.cpp
  practice/ListeningQuestionForm.h practice/ListeningQuestionForm.cpp
  practice/PracticeFormat.h practice/PracticeFormat.cpp
)
list(APPEND APP_QML_FILES
  practice/ShowText.qml
  practice/ShowImage.qml
  practice/ShowAnswerText.qml
  practice/ShowNextQuestionText.qml
  practice/TestSelection.qml
  practice/TestTitleList.qml
  practice/GetTestTitle.qml
  practice/TestTitleCollectionView.qml
  practice/TestTitleDetail.qml
  practice/TestDetailSection.qml
  practice/TestSectionPage.qml
  practice/TestBarFrame.qml
  practice/StartDialog.qml
  practice/SubmitDialog.qml
  practice/ReadingTopBar.qml
  practice/ListeningTopBar.qml
  practice/ScoreAfterTest.qml
  practice/ScoreEachPart.qml
  practice/ShowListeningScoreEachPart.qml
  practice/ShowReadingScoreEachPart.qml
  practice/ResultDetailCell.qml
  practice/ReadingGetTestDataFuture.qml
  practice/ListeningGetTestDataFuture.qml
  practice/TestContentView.qml
  practice/HorizontalPager.qml
  practice/PageTurnButton.qml
  practice/PagerNavigation.qml
  practice/TestPageView.qml
  practice/QuestionMap.qml
  practice/QuestionMapCells.qml
  practice/FilterChip.qml
  practice/FlagToggle.qml
  practice/TestListView.qml
  practice/QuestionKeys.qml
  practice/ListeningQuestion.qml
  practice/ReadingQuestion.qml
  practice/ChoiceListView.qml
  practice/ReviewButton.qml
  practice/FullImageScreen.qml
)
