#pragma once

#include <QString>

/// Where a request goes and how the executor treats it. Each request class gives its own in GetAttribute:
///
///     const APIAttribute& GetAttribute() const override
///     {
///         static const APIAttribute attribute{.uri = "user/login", .description = "Logins the user.",
///                                             .requiresLogin = false};
///         return attribute;
///     }
struct APIAttribute {
    QString uri;
    QString description; ///< null unless the class sets one
    bool persisted = false;
    bool requiresLogin = true;
    QString queueId = "default";
    bool allowDuplicate = true;
    /// A large answer, which a worker decrypts and reads as soon as it arrives, so that the frame that hands it on
    /// does not.
    bool readAhead = false;

    /// The attribute declared by the request class R itself.
    template <class R>
    static const APIAttribute& GetAttributeFromRequestType()
    {
        static const R prototype{};
        return prototype.GetAttribute();
    }
};
