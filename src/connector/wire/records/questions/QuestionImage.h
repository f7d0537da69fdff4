#pragma once

#include "connector/wire/records/questions/Created.h"

/// A question's picture at four screen densities.
struct QuestionImage {
    qint32 Id = 0;
    std::shared_ptr<::Created> Created;
    QString Credit;
    bool IsCenter = false;
    bool IsLogo = false;
    bool IsProfilePic = false;
    QString UrlLdpi;
    QString UrlMdpi;
    QString UrlHdpi;
    QString UrlXhdpi;

    void Members(JsonMembers& member)
    {
        member("id", Id);
        member("created", Created);
        member("credit", Credit);
        member("isCenter", IsCenter);
        member("isLogo", IsLogo);
        member("isProfilePic", IsProfilePic);
        member("urlLdpi", UrlLdpi);
        member("urlMdpi", UrlMdpi);
        member("urlHdpi", UrlHdpi);
        member("urlXdpi", UrlXhdpi);
    }
};
