// The web interface's endpoints under /api/app/: word lists, dictionary meanings, saved words and courses.
#pragma once

#include "ApiRequest.h"

namespace kobalin::service {

class HttpFrontend;
class LearnerAccess;
class RecordStore;
class Vocabulary;

class WebApi {
public:
    // Saved words are served to the learner whose session `access` finds.
    WebApi(const Vocabulary& vocabulary, RecordStore& store, const LearnerAccess& access);
    void registerRoutes(HttpFrontend& frontend);

private:
    Reply listTitles(const ApiRequest& request, bool toeic);
    Reply listWords(const ApiRequest& request);
    Reply meaning(const ApiRequest& request);
    Reply savedWords(const ApiRequest& request);
    Reply saveWord(const ApiRequest& request);
    Reply deleteWord(const ApiRequest& request);
    Reply course(const ApiRequest& request);
    Reply courseVideo(const ApiRequest& request);

    const Vocabulary& m_vocabulary;
    RecordStore& m_store;
    const LearnerAccess& m_access;
};

} // namespace kobalin::service
