# The score analytics: the store, the attempt history with its CSV export, and the Analytics tab's screens.
list(APPEND APP_SOURCES
  analytics/AnalyticProvider.h analytics/AnalyticProvider.cpp
  analytics/AttemptHistory.h analytics/AttemptHistory.cpp
  analytics/HistoryCsv.h analytics/HistoryCsv.cpp
  analytics/SectionTally.h analytics/SectionTally.cpp
  analytics/ScoreTrend.h analytics/ScoreTrend.cpp
  analytics/TrendDownsample.h analytics/TrendDownsample.cpp
)
list(APPEND APP_QML_FILES
  analytics/AnalyticPage.qml
  analytics/ScoreAnalytics.qml
  analytics/ScoreTrendChart.qml
  analytics/AnalyticEachPartScreen.qml
  analytics/AnalyticEachPartBody.qml
)
