#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace brevanta {

// A list of callbacks a field of the workbench calls when it changes, so that
// a view can follow the field without keeping a copy of it.
template <typename... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Disconnect.
    int Connect(Handler handler)
    {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }

    void Disconnect(int id)
    {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    void Emit(Args... args) const
    {
        // By index: a handler may connect another one while we run.
        for (std::size_t i = 0; i < handlers_.size(); ++i) handlers_[i].second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

} // namespace brevanta
