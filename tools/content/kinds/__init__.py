"""One module for each kind of source or check. docs/content.md says how to add one."""
