// Builds the sample tests and quizzes from the compact tables under content/ (Qt resources, or a directory
// given with --content): fills the slot templates, picks distractors, numbers the questions in the real part
// structure, writes the Thai and English scripts and explanations, and registers every picture and audio
// recipe with the media library.
#pragma once

#include "content/ContentModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace kobalin::service {

class MediaLibrary;

class ContentBuilder {
public:
    ContentBuilder(QString contentDir, QString legacyBase, MediaLibrary& media);

    // Throws std::runtime_error when a table is missing or does not yield the required structure.
    Catalog build();

    // A table of the content directory as JSON (used by the vocabulary too).
    static QJsonObject loadTable(const QString& contentDir, const QString& name);

private:
    TestItem listeningTest(int testNumber);
    TestItem readingTest(int testNumber);
    QuizItem quiz(int part, int number);
    // A test's catalogue entry and cover picture, without sections: identifier <prefix>-Test-NN.
    TestItem testWithCover(int testNumber, const QString& prefix, const QString& section, const QString& detailsPath);

    // One part's sections; `first` is the number of its first question, `contentId` the test or quiz id.
    QList<SectionItem> photoSections(const QString& contentId, int first, const QList<int>& items, int perSection);
    QList<SectionItem> responseSections(const QString& contentId, int first, const QList<int>& items,
                                        const QList<int>& sizes);
    QList<SectionItem> talkSections(const QString& contentId, int part, int first, const QJsonArray& templates,
                                    const QList<QPair<int, int>>& picks);
    QList<SectionItem> sentenceSections(const QString& contentId, int first, const QList<int>& items, int perSection);
    QList<SectionItem> completionSections(const QString& contentId, int first, const QList<int>& items);
    QList<SectionItem> passageSections(const QString& contentId, int first, const QList<QPair<int, int>>& picks);

    QString audioKey(const QString& contentId, const QString& name) const;
    QString media(const QString& key, const QJsonObject& recipe);

    QString m_contentDir;
    QString m_legacyBase;
    MediaLibrary& m_media;
    QJsonArray m_photos, m_responses, m_conversations, m_talks, m_sentences, m_completions, m_passages;
};

} // namespace kobalin::service
