#pragma once

#include "multiplayer/MultiplayerMethods.h"

/// What the typed rooms share: the room they read, which a move points first at the predicted room of the current
/// view and then at the server's room from the answer. Made through make_shared, since a move keeps the object
/// until its answer.
template <class TSelf>
class TypedRoom : public std::enable_shared_from_this<TSelf> {
public:
    using Callback = BrisolCallback<std::shared_ptr<TSelf>>;
    virtual ~TypedRoom() = default;

    const std::shared_ptr<IRoom>& GetRoom() const { return _room; }

protected:
    TypedRoom(MultiplayerMethods& multiplayerMethods, std::shared_ptr<IRoom> room)
        : _multiplayerMethods(&multiplayerMethods), _room(std::move(room))
    {
    }

    /// Shows the predicted room of the current view, when it holds this room.
    void RePoint()
    {
        if (!_room)
            return;
        for (const auto& room : _multiplayerMethods->CurrentRefreshResult()->Rooms)
            if (room->Id() == _room->Id()) {
                _room = room;
                return;
            }
    }
    /// Hands the caller this typed room, or the error; on success it shows the server's room when asked to.
    BrisolCallback<std::shared_ptr<IRoom>> Answer(Callback callback, bool takeServerRoom)
    {
        return [self = this->shared_from_this(), callback,
                takeServerRoom](const BrisolResult<std::shared_ptr<IRoom>>& result) {
            if (result.HasError()) {
                if (callback)
                    callback(BrisolResult<std::shared_ptr<TSelf>>::CreateWithError(result.ErrorRecord()));
                return;
            }
            if (takeServerRoom)
                self->_room = result.Result();
            if (callback)
                callback(BrisolResult<std::shared_ptr<TSelf>>::CreateWithResult(self));
        };
    }

    MultiplayerMethods* _multiplayerMethods;
    std::shared_ptr<IRoom> _room;
};
