list(APPEND APP_SOURCES
  session/PreferenceKeys.h
  session/SharedPref.h session/SharedPref.cpp
  session/UserModel.h session/UserModel.cpp
)
