# The readers of saved answers and of the kept-save file, and the form of a save on the wire: no QML, so they live
# in KobalinCore (tested and fuzzed without a window). The requests, stores and screens are in records.cmake (App).
target_sources(KobalinCore PRIVATE
  records/RecordSave.h records/RecordSave.cpp
  records/KeptSavesFile.h records/KeptSavesFile.cpp
  records/FavAnswerModel.h records/FavAnswerModel.cpp
)
