/*
 * Gives a user state's wire text a type of its own, with an explicit constructor so that a plain
 * string does not turn into one unnoticed; two values are equal when their texts are.
 */
#pragma once

#include <QString>

/// A kind of per-user state on the server, named by its wire text.
class UserStateType {
public:
    explicit UserStateType(QString type) : _type(std::move(type)) {}

    static const UserStateType PrivateClientReadWriteType;
    static const UserStateType PrivateClientOnlyReadWriteType;
    static const UserStateType PublicClientReadType;
    static const UserStateType PublicClientReadWriteType;

    const QString& ToString() const { return _type; }
    bool operator==(const UserStateType& other) const { return _type == other._type; }

private:
    QString _type;
};

// Defined after the class because a static member of the class's own type cannot be initialised
// inside the body, where that type is still incomplete.
inline const UserStateType UserStateType::PrivateClientReadWriteType("private_client_read_write_type");
inline const UserStateType UserStateType::PrivateClientOnlyReadWriteType("private_client_only_read_write_type");
inline const UserStateType UserStateType::PublicClientReadType("public_client_read_type");
inline const UserStateType UserStateType::PublicClientReadWriteType("public_client_read_write_type");
