// Palvera screens.
