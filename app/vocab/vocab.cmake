# The vocabulary area: word lists, meanings with speech, saved words, the vocabulary quiz and the words of a
# passage.
list(APPEND APP_SOURCES
  vocab/VocabTitleModel.h vocab/VocabTitleModel.cpp
  vocab/VocabList.h vocab/VocabList.cpp
  vocab/VocabMeaningModel.h vocab/VocabMeaningModel.cpp
  vocab/VocabSaveWordStatus.h vocab/VocabSaveWordStatus.cpp
  vocab/WebVocabRequest.h vocab/WebVocabRequest.cpp
  vocab/WebVocab.h vocab/WebVocab.cpp
  vocab/VocabMeaningProvider.h vocab/VocabMeaningProvider.cpp
  vocab/VocabQuizProvider.h vocab/VocabQuizProvider.cpp
  vocab/VocabWords.h vocab/VocabWords.cpp
  vocab/WordSpeaker.h vocab/WordSpeaker.cpp
)
