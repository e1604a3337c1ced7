# Install rules, desktop integration and the Debian package.
