# Pure helpers go into KobalinCore; the request and link code needs QCoro's network side and goes into App.
target_sources(KobalinCore PRIVATE
  core/Log.h core/Log.cpp
  core/OrderedJson.h core/OrderedJson.cpp
  core/MediaLink.h core/MediaLink.cpp
  core/OwnerOnlyFile.h core/OwnerOnlyFile.cpp
  core/PreferencesFile.h core/PreferencesFile.cpp
)
set(APP_CORE_SOURCES
  core/ServiceClient.h core/ServiceClient.cpp
  core/ServerVariable.h core/ServerVariable.cpp
  core/WebApiRequest.h core/WebApiRequest.cpp
  core/LinkOpener.h core/LinkOpener.cpp
  core/MediaLinks.h core/MediaLinks.cpp
  core/MissingServiceNotice.h core/MissingServiceNotice.cpp
  core/LoadedList.h core/LoadedList.cpp
)
