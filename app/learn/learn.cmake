# The Learn tab: the video courses with their player, and the e-book links; the course readers are in
# learn-core.cmake. The embedded web view of video-site episodes (QtWebEngine) is imported only by SiteVideoView.qml,
# which is loaded when such an episode opens. Qt Multimedia gives the video player's QML VideoOutput (the player
# itself is the video player plug-in's).
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
list(APPEND APP_EXTRA_LIBS Qt6::Multimedia)
list(APPEND APP_SOURCES
  learn/GetCourse.h learn/GetCourse.cpp
  learn/VideoSource.h learn/VideoSource.cpp
  learn/SiteVideoPolicy.h learn/SiteVideoPolicy.cpp
  learn/LearnLinks.h learn/LearnLinks.cpp
  learn/PlaybackWakeLock.h learn/PlaybackWakeLock.cpp
  learn/VideoPlayback.h learn/VideoPlayback.cpp
)
list(APPEND APP_QML_FILES
  learn/LearnPage.qml
  learn/EbookScreen.qml learn/EbookVcCollectionView.qml
  learn/CourseScreen.qml learn/CourseDetailTwo.qml learn/ListCard.qml learn/EpisodeButton.qml
  learn/VdoScreen.qml learn/VdoDetailTwo.qml
  learn/VideoArea.qml learn/DirectVideoPlayer.qml learn/SiteVideoView.qml learn/VideoUnavailable.qml
)
# Debian's QtWebChannel type description, which QtWebEngine imports, makes qmllint warn on every file that imports
# the web engine; this file is linted on its own with that module's import notes lowered (tests/CMakeLists.txt).
set_source_files_properties(learn/SiteVideoView.qml PROPERTIES QT_QML_SKIP_QMLLINT TRUE)
