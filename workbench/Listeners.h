#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brevanta {

// Ends a connection when it goes out of scope. Safe in either order of
// destruction: once the field it listens to is gone, it does nothing.
class ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) { }
    ScopedConnection(ScopedConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) { }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    void Reset()
    {
        if (disconnect_) std::exchange(disconnect_, {})();
    }

private:
    std::function<void()> disconnect_;
};

// A list of callbacks a field of the workbench calls when it changes, so that
// a view can follow the field without keeping a copy of it.
template <typename... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Disconnect.
    int Connect(Handler handler)
    {
        state_->handlers.emplace_back(state_->nextId, std::move(handler));
        return state_->nextId++;
    }

    void Disconnect(int id) { Remove(*state_, id); }

    // A connection that ends with the returned object.
    [[nodiscard]] ScopedConnection ConnectScoped(Handler handler)
    {
        const int id = Connect(std::move(handler));
        return ScopedConnection([weak = std::weak_ptr<State>(state_), id] {
            if (const auto state = weak.lock()) Remove(*state, id);
        });
    }

    void Emit(Args... args) const
    {
        // By index: a handler may connect another one while we run.
        const auto& handlers = state_->handlers;
        for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i].second(args...);
    }

private:
    struct State {
        std::vector<std::pair<int, Handler>> handlers;
        int nextId = 1;
    };

    static void Remove(State& state, int id)
    {
        std::erase_if(state.handlers, [id](const auto& entry) { return entry.first == id; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace brevanta
