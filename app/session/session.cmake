# Sign-in by pairing, the session check and its prompts, the profile and settings (the relay message reader is in
# session-core.cmake).
find_package(Qt6 REQUIRED COMPONENTS WebSockets)
# qrcodegen from its static archive, so the App library carries the encoder it draws with.
find_library(KOBALIN_QRCODEGEN_LIBRARY NAMES libqrcodegencpp.a qrcodegencpp REQUIRED)
find_path(KOBALIN_QRCODEGEN_INCLUDE_DIR qrcodegen/qrcodegen.hpp REQUIRED)
list(APPEND APP_EXTRA_LIBS Qt6::WebSockets ${KOBALIN_QRCODEGEN_LIBRARY})

list(APPEND APP_SOURCES
  session/PreferenceKeys.h
  session/UserModel.h session/UserModel.cpp
  session/QR.h session/QR.cpp
  session/RoomMessageSender.h session/RoomMessageSender.cpp
  session/WebSocketService.h session/WebSocketService.cpp
  session/SaveUserSession.h session/SaveUserSession.cpp
  session/SessionHeader.h session/SessionHeader.cpp
  session/LoginService.h session/LoginService.cpp
  session/DesktopPairing.h session/DesktopPairing.cpp
  session/QrModules.h session/QrModules.cpp session/QrCodeImageProvider.h session/QrCodeImageProvider.cpp
  session/QrCode.h session/QrCode.cpp
  session/IdentityCheck.h
  session/CheckUserService.h session/CheckUserService.cpp
  session/ProfileService.h session/ProfileService.cpp
  session/SessionLinks.h session/SessionLinks.cpp
)
list(APPEND APP_QML_FILES
  session/GetUserId.qml session/LoginRequest.qml session/LoginRequestButton.qml
  session/LoginDialog.qml session/AccessDenyDialog.qml
  session/LoginPage.qml session/LoginCollectionView.qml session/DesktopLogin.qml session/LoginTerm.qml
  session/ProfilePage.qml session/GetUserData.qml session/ProfileCollectionView.qml session/ProfileImage.qml
  session/ShowIdDialog.qml session/SettingPage.qml session/SettingCollectionView.qml
  session/SignInGate.qml
)
