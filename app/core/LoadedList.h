// A list that a store fetches and keeps, for views to bind as their `model`: its rows (each row's value under the
// role "item"), whether a fetch is on its way (`loading`), why the last fetch failed (`error`, "" once one has
// succeeded) and reload(). The store that owns the list gives it its fetch.
//
// Only the latest fetch counts: a fetch started while another is on its way replaces it, and the answer of the
// replaced one is dropped whichever arrives last. A failed fetch leaves the rows as they were. New rows are put in
// with the fewest row changes (the rows both lists share at their start and end stay), so a list refreshed behind
// the learner keeps its delegates, its current row and the keyboard.
//
// A view that shows the list can watch() it: a store that reloads a list on its own (after a save, say) asks
// watched() first, and leaves a list nobody shows to be fetched when a view next opens it.
#pragma once

#include <QAbstractListModel>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kobalin {

class LoadedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a store owns its lists")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // A fetch has answered since the list was last cleared: an empty list is known to be empty.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The rows as one list (for a view that filters them).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    // What a fetch brought: the rows, or nothing and why.
    struct Fetched {
        std::optional<QVariantList> rows;
        QString failure;
    };
    using Fetch = std::function<QCoro::Task<Fetched>()>;
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit LoadedList(QObject* parent = nullptr);
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }

    // Fetches the rows. True when this fetch's answer was taken (it succeeded and was not replaced meanwhile).
    QCoro::Task<bool> load();
    // load() without waiting for it: the retry of a failure state.
    Q_INVOKABLE void reload();
    // Empties the list and drops any fetch on its way (the list is about to show something else).
    void clear();
    // Puts rows in without a fetch (a change the store knows of).
    void setRows(const QVariantList& rows);

    QVariantList rows() const { return m_rows; }
    Q_INVOKABLE QVariant get(int row) const;
    int count() const { return static_cast<int>(m_rows.size()); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool loaded() const { return m_loaded; }

    // `view` shows the list from now on (null: nobody does); watched() turns false once it has gone.
    void watch(QObject* view);
    bool watched() const { return !m_viewer.isNull(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void loadingChanged();
    void errorChanged();
    void loadedChanged();
    void countChanged();
    void rowsChanged();

private:
    void setLoading(bool loading);
    void setError(const QString& error);
    void setLoaded(bool loaded);

    Fetch m_fetch;
    QVariantList m_rows;
    bool m_loading = false;
    QString m_error;
    bool m_loaded = false;
    quint64 m_latestFetch = 0; // the fetch whose answer is taken; earlier ones are dropped
    QPointer<QObject> m_viewer;
};

} // namespace kobalin
