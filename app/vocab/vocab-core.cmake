# The readers of the web interface's word lists, meanings and saved-word answers: no QML, so they live in
# KobalinCore (tested and fuzzed without a window). The requests, stores and screens are in vocab.cmake (App).
target_sources(KobalinCore PRIVATE
  vocab/VocabTitleModel.h vocab/VocabTitleModel.cpp
  vocab/VocabList.h vocab/VocabList.cpp
  vocab/VocabMeaningModel.h vocab/VocabMeaningModel.cpp
  vocab/VocabSaveWordStatus.h vocab/VocabSaveWordStatus.cpp
)
