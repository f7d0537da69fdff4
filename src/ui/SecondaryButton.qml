import QtQuick
import Lettaro

Button {
    color: Theme.violet
}
