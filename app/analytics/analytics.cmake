list(APPEND APP_SOURCES analytics/AnalyticProvider.h)
