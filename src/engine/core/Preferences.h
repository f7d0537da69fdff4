#pragma once

#include <QString>

/// Small device-local values, kept in the profile folder in the clear. The file is written at the frame's end, once
/// however many values changed in the frame (Files::WriteSoon). Main thread only.
namespace Preferences {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = "");
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void DeleteKey(const QString& key);
void DeleteAll();

} // namespace Preferences
