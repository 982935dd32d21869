list(APPEND APP_SOURCES vocab/VocabMeaningProvider.h vocab/VocabQuizProvider.h)
