// Front-end services: platform bridge, persistence, localisation, audio interfaces.
export * from './locale';
export * from './platform';
