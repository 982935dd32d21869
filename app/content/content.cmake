# Content records and their strict fromJson readers. Pure C++ on Qt Core: part of KobalinCore.
target_sources(KobalinCore PRIVATE
  content/FieldReader.h content/FieldReader.cpp
  content/JsonPull.h content/JsonPull.cpp
  content/TestPart.h
  content/Choice.h content/Choice.cpp
  content/Questions.h content/Questions.cpp
  content/ActualTestTitleDataModel.h content/ActualTestTitleDataModel.cpp
  content/ActualListeningQuestionDetailModel.h content/ActualListeningQuestionDetailModel.cpp
  content/QuizTopSectionDataAndQuestionDetailsModel.h content/QuizTopSectionDataAndQuestionDetailsModel.cpp
  content/TitlePageDataModel.h content/TitlePageDataModel.cpp
  content/TimeUse.h content/TimeUse.cpp
  content/AnswerRecordModel.h content/AnswerRecordModel.cpp
  content/Data.h content/Data.cpp
  content/FinishQuizModel.h content/FinishQuizModel.cpp
  content/AnswerSheet.h content/AnswerSheet.cpp
  content/QuestionsForQml.h content/QuestionsForQml.cpp
  content/RecordsForQml.h content/RecordsForQml.cpp
)

