// Vocabulary and courses of the web interface: the dictionary, the two collections of word lists and the two
// video courses, read from content/vocabulary.json and content/courses.json.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kobalin::service {

class MediaLibrary;

struct DictionaryEntry {
    QString word, pos, ipa, pronunciation, translation, synonym, example, antonym, forms;
};

struct WordList {
    QString name; // key sent by the application
    QString title;
    QString image;
    QStringList words;
};

struct Episode {
    QString title, link, id, vdoLink, topDescription, pdfLink, bottomDescription;
};

struct Course {
    QString requestName; // value of "course" in the request
    QString title;
    QString description;
    QList<Episode> episodes; // position 0 introduces the course
};

class Vocabulary {
public:
    // Throws std::runtime_error for a malformed table or a listed word without a dictionary entry.
    Vocabulary(const QString& contentDir, MediaLibrary& media, const QString& publicBase);

    QList<DictionaryEntry> meanings(const QString& word) const; // case-insensitive
    const QList<WordList>& toeicLists() const { return m_toeic; }
    const QList<WordList>& oxfordLists() const { return m_oxford; }
    const WordList* findList(const QString& name) const;
    int dictionarySize() const { return static_cast<int>(m_entryCount); }
    int headwordCount() const { return static_cast<int>(m_dictionary.size()); }

    const Course* findCourse(const QString& requestName) const;
    const Course* findCourseByTitle(const QString& title) const;
    const QList<Course>& courses() const { return m_courses; }

private:
    QList<WordList> readLists(const QJsonArray& lists, MediaLibrary& media, const QString& collection);
    QHash<QString, QList<DictionaryEntry>> m_dictionary; // lower-case word -> entries
    qsizetype m_entryCount = 0;
    QList<WordList> m_toeic;
    QList<WordList> m_oxford;
    QList<Course> m_courses;
};

} // namespace kobalin::service
