set_source_files_properties(shell/Theme.qml shell/Navigation.qml shell/CustomDialog.qml shell/Snack.qml
                            PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND APP_SOURCES shell/AppEntry.h shell/AppEntry.cpp)
list(APPEND APP_QML_FILES
  shell/Theme.qml shell/Navigation.qml shell/CustomDialog.qml
  shell/MyApp.qml shell/TabBarPage.qml shell/HomePage.qml shell/TopHomeBG.qml shell/HomeCollectionView.qml
  shell/ScreenTitleBar.qml shell/ErrorIcon.qml shell/NetworkImage.qml shell/PillButton.qml
  shell/AwaitView.qml shell/SnackMessage.qml shell/Snack.qml
  shell/PressableButton.qml shell/IconButton.qml shell/DialogAction.qml shell/PickerSheet.qml
  shell/KeepFocusInView.qml shell/PlainText.qml shell/PlainLabel.qml shell/PlainToolTip.qml
  shell/SeekBar.qml shell/HiddenThumbComponentShape.qml shell/LoadingDialog.qml shell/PromptDialog.qml shell/TextLinkButton.qml
  shell/ListState.qml shell/DialogCard.qml
)
