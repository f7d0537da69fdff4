import QtQuick
import Lettaro
import Templates

// The home carousel's banner of the month without ads.
AdFreeOffer {
    objectName: "AdFreeBanner"
    height: 200
    showBody: false
}
