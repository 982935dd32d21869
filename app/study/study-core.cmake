# The daily review's pure part: the scheduler, the review cards, which records give cards, and the database that
# keeps the cards of every user. No QML: it lives in KobalinCore and is tested without a window.
find_package(Qt6 REQUIRED COMPONENTS Sql)
target_sources(KobalinCore PRIVATE
  study/CardSchedule.h
  study/Fsrs.h study/Fsrs.cpp
  study/ReviewCard.h study/ReviewCard.cpp
  study/CardSource.h study/CardSource.cpp
  study/ReviewStore.h study/ReviewStore.cpp
)
target_link_libraries(KobalinCore PRIVATE Qt6::Sql)
