// Qt Quick Test runner of the quiz screens. Besides the shared fakes, `quizStore` puts the quiz part's catalogue
// and finished quizzes into the attempt store, which QML itself may only read.
#include "QmlTestSetup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtQuickTest>

namespace {

// Exposed to QML as quizStore: turns the plain lists a case passes into the provider's models and
// hands them to the TestAndQuizProvider singleton of the engine it was built with.
class QuizStoreFake : public QObject {
    Q_OBJECT
public:
    explicit QuizStoreFake(QQmlEngine& engine) : m_engine(engine) {}

    // Records as [{id, scores: [0 or 1, ...] or null for a record without an attempt}].
    Q_INVOKABLE void setFinishedQuizzes(const QVariantList& records) {
        // Each record becomes one FinishQuizModel; scores [1, 0] give one attempt whose answers
        // and scores are titled "Question 1" and "Question 2", every answer at choice 1, with
        // scores 1 and 0.
        QList<kobalin::FinishQuizModel> models;
        for (const QVariant& entry : records) {
            const QVariantMap record = entry.toMap();
            kobalin::FinishQuizModel model;
            model.id = record.value("id").toString();
            // A record with no scores key reads as an invalid variant, which is null too, so it
            // gets no attempt, just like one whose scores are null.
            if (!record.value("scores").isNull()) {
                kobalin::AnswerRecordModel attempt;
                const QVariantList scores = record.value("scores").toList();
                for (qsizetype i = 0; i < scores.size(); ++i) {
                    const QString title = QStringLiteral("Question %1").arg(i + 1);
                    attempt.lisofanswer.append(QJsonObject{{"title", title}, {"choiceIndex", 1}});
                    attempt.lisofscore.append(QJsonObject{{"title", title}, {"score", scores.at(i).toInt()}});
                }
                model.data.timestamp.append(attempt);
            }
            models.append(model);
        }
        store()->setFinishedQuizzes(models);
    }

    // Quizzes as [{quizNumber, quizContestID, quizLink}].
    Q_INVOKABLE void setQuizTitles(const QVariantList& quizzes) {
        QList<kobalin::TitlePageDataModel> models;
        for (const QVariant& entry : quizzes) {
            const QVariantMap quiz = entry.toMap();
            kobalin::TitlePageDataModel model;
            // A missing quizNumber reads as 0; every quiz is put in the section "Part", whatever
            // the case passes.
            model.quizNumber = quiz.value("quizNumber").toLongLong();
            model.testSection = QStringLiteral("Part");
            model.quizContestID = quiz.value("quizContestID").toString();
            model.quizLink = quiz.value("quizLink").toString();
            models.append(model);
        }
        store()->setQuizTitles(models);
    }

    Q_INVOKABLE QVariantList userAnswers() const { return store()->userAnswers().toVariantList(); }

private:
    kobalin::TestAndQuizProvider* store() const {
        return kobalin::singletonOf<kobalin::TestAndQuizProvider>(&m_engine, "TestAndQuizProvider");
    }
    // A reference, so the engine must outlive this fake, as it does when the setup below creates
    // it from qmlEngineAvailable and owns it.
    QQmlEngine& m_engine;
};

class QuizQmlTestSetup : public kobalin::test::QmlTestSetup {
    Q_OBJECT
public slots:
    // Hides the base slot of the same name and calls it first, so the plug-in registry and `fakes`
    // are attached before quizStore joins them.
    void qmlEngineAvailable(QQmlEngine* engine) {
        kobalin::test::QmlTestSetup::qmlEngineAvailable(engine);
        m_quizStore = std::make_unique<QuizStoreFake>(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("quizStore"), m_quizStore.get());
    }

private:
    std::unique_ptr<QuizStoreFake> m_quizStore;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(quiz, QuizQmlTestSetup)
#include "main.moc"
