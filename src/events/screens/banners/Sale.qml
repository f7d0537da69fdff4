import QtQuick
import Lettaro
import Templates

// The home carousel's banner of the starter pack.
ShopSaleBanner {
    objectName: "SaleBanner"
    height: 200
}
