list(APPEND APP_SOURCES records/RecordAnswerProvider.h records/FavAnswerProvider.h)
