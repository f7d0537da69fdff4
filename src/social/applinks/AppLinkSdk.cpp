/*
 * Scans the start arguments once; without a match the launch link stays empty.
 */
#include "social/applinks/AppLinkSdk.h"

DesktopAppLinkSdk::DesktopAppLinkSdk(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (argument.startsWith("lettaro://")) {
            _launchLink = argument;
            return;
        }
}
