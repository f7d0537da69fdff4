import QtQuick
import Lettaro
import Templates

// The shop tab.
ShopContent {
    objectName: "ShopView"
    viewType: 5
}
