# The vocabulary area: word lists, meanings with speech, saved words, the vocabulary quiz and the words of a
# passage. The readers are in vocab-core.cmake (KobalinCore).
set_source_files_properties(vocab/VocabPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND APP_SOURCES
  vocab/WebVocabRecords.h
  vocab/WebVocab.h vocab/WebVocab.cpp
  vocab/VocabMeaningProvider.h vocab/VocabMeaningProvider.cpp
  vocab/VocabQuizProvider.h vocab/VocabQuizProvider.cpp
  vocab/VocabWords.h vocab/VocabWords.cpp
  vocab/WordSpeaker.h vocab/WordSpeaker.cpp
)
list(APPEND APP_QML_FILES
  vocab/VocabPalette.qml
  vocab/WebVocabScreen.qml vocab/WebVocabBody.qml
  vocab/VocabTitle.qml vocab/VocabListDetailTwo.qml
  vocab/WebVocabListScreen.qml vocab/WordListDetailTwo.qml vocab/WordListActionBar.qml vocab/WordFilterField.qml
  vocab/VocabMeaningScreen.qml vocab/MeaningDetailTwo.qml vocab/EntryCell.qml vocab/TranslationCell.qml
  vocab/MeaningRoundButton.qml vocab/OpenWebMeaningBtn.qml vocab/MeaningSpeakBtn.qml
  vocab/MeaningSaveBtn.qml vocab/MeaningDeleteBtn.qml vocab/ShowSaveOrDelete.qml
  vocab/SaveWordScreen.qml
  vocab/VocabQuizScreen.qml vocab/QuizDetailTwo.qml vocab/QuizChoice.qml
  vocab/VocabQuizSummitBtn.qml vocab/VocabQuizAnswerButtonGroup.qml
  vocab/VocabAnswerScreen.qml vocab/ShowWordList.qml vocab/WordListView.qml
)
