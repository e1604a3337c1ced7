import Tavorin.Ui
import Tavorin.App

// Tavorin's navigator: screens by the names of the route table.
ScreenNavigator {
    routes: RouteTable
}
