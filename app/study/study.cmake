# The daily review's store and screens (its scheduler and card database are in study-core.cmake, KobalinCore).
list(APPEND APP_SOURCES
  study/DailyReviewProvider.h study/DailyReviewProvider.cpp
)
list(APPEND APP_QML_FILES
  study/DueBadge.qml
  study/DailyReviewScreen.qml
  study/ReviewQuestionCard.qml
  study/ReviewWordCard.qml
  study/GradeBar.qml
  study/DueForecastChart.qml
)
