// For pages with many rules between fields: the page's whole state is a plain struct, each user
// action is a pure function (state, input) -> next state, tested without widgets, and the store
// holds the state, the state as loaded, and emits one SignalStateChanged when the state changed.
// Pages only render the state and call Apply.  Loading, the dirty mark and "which records
// differ" are then questions asked of two states.  State needs operator==.  UI thread.
#pragma once

#include <QObject>

#include <functional>
#include <utility>

class CStateSignal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void SignalStateChanged();
};

template <class State>
class CStateStore : public CStateSignal
{
public:
    explicit CStateStore(QObject* parent = nullptr) : CStateSignal(parent) {}

    const State& Current() const { return m_state; }
    const State& AsLoaded() const { return m_loaded; }
    bool IsDirty() const { return !(m_state == m_loaded); }

    // A loaded state is both the current one and the one as loaded; pages render it.
    void Load(State state)
    {
        m_loaded = state;
        m_state = std::move(state);
        emit SignalStateChanged();
    }

    // rule(state, input) -> next state.
    template <class Input>
    void Apply(State (*rule)(const State&, const Input&), const Input& input)
    {
        Replace(rule(m_state, input));
    }
    void Apply(const std::function<State(const State&)>& rule) { Replace(rule(m_state)); }

    void Revert() { Replace(m_loaded); }
    // After a successful save the current state is the device's.
    void Commit() { m_loaded = m_state; }

private:
    void Replace(State next)
    {
        if (next == m_state)
            return;
        m_state = std::move(next);
        emit SignalStateChanged();
    }

    State m_state{};
    State m_loaded{};
};
