// The main service's endpoints: sign-in registration, session verification, test and quiz catalogues and
// content (encrypted with the build's keys), attempt records, quiz-from-test records and saved answers. The two
// record saves are stored once per idempotency key (IdempotentSaves).
#pragma once

#include "ApiRequest.h"
#include "IdempotentSaves.h"

#include <QString>

namespace kobalin::service {

class Catalog;
class HttpFrontend;
class LearnerAccess;
class RecentPairings;
class RecordStore;

struct ContentKeys {
    QString testTitle, listeningContent, readingContent, quizTitle, finishedQuiz;
};

class MainApi {
public:
    // Records and saved answers are served to the learner whose session `access` finds; a session is issued
    // only to a learner the relay has just paired (`pairings`), unless access is open.
    MainApi(const Catalog& catalog, RecordStore& store, const LearnerAccess& access, const RecentPairings& pairings,
            ContentKeys keys);
    void registerRoutes(HttpFrontend& frontend);

private:
    Reply login(const ApiRequest& request);
    Reply verifySession(const ApiRequest& request);
    Reply testTitles(const ApiRequest& request);
    Reply listeningTest(const ApiRequest& request);
    Reply readingTest(const ApiRequest& request);
    Reply quizTitles(const ApiRequest& request);
    Reply quizContent(const ApiRequest& request, bool listening);
    Reply saveAttempt(const ApiRequest& request);
    Reply getAttempts(const ApiRequest& request);
    Reply deleteAttempt(const ApiRequest& request);
    Reply finishedQuizzes(const ApiRequest& request);
    Reply deleteQuizAttempts(const ApiRequest& request);
    Reply saveQuizFromTest(const ApiRequest& request);
    Reply quizFromTestRecords(const ApiRequest& request);
    Reply deleteQuizFromTest(const ApiRequest& request);
    Reply saveFavAnswer(const ApiRequest& request);
    Reply checkFavAnswer(const ApiRequest& request);
    Reply deleteFavAnswer(const ApiRequest& request);
    Reply favAnswerGroups(const ApiRequest& request);
    Reply favAnswerContent(const ApiRequest& request);

    const Catalog& m_catalog;
    RecordStore& m_store;
    const LearnerAccess& m_access;
    const RecentPairings& m_pairings;
    ContentKeys m_keys;
    IdempotentSaves m_saves;
};

} // namespace kobalin::service
