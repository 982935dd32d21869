# The readers of the course and episode answers and the rows of a course: no QML, so they live in KobalinCore
# (tested and fuzzed without a window). The requests, player and screens are in learn.cmake (App).
target_sources(KobalinCore PRIVATE
  learn/CourseModel.h learn/CourseModel.cpp
  learn/VdoCourseModel.h learn/VdoCourseModel.cpp
  learn/CourseRow.h learn/CourseRow.cpp
)
